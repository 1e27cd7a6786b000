#pragma once
// The export of account results: the header line the export command writes before its run;
// the run then appends one row per reported year (export_rows.cpp) and closes the file.

#include <cstdio>

namespace velmora {

class Session;

// Writes the header line, tab- or comma-delimited. The accounts are first put in access
// order, as the run will, so that the header's columns are those of the rows.
void writeExportHeader(Session& session, std::FILE* file, bool comma);

} // namespace velmora
