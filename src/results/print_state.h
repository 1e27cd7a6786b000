#pragma once
// What the session keeps between print jobs and reports: the Print dialog's stored choices
// and the report the report dialog shows.

#include "platform/printer.h"

namespace velmora {

struct PrintState {
    Orientation orientation = Orientation::Portrait; // Page Setup and the Print dialog store it
    int copies = 1;
    bool collate = false;
    int reportKind = 0; // the report whose screen pages were prepared last (1..8)
};

} // namespace velmora
