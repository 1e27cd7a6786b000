#pragma once
// Cutting the print file of a run into the schedule's page files "page1", "page2", ...:
// 60 printed lines a page, the account table header at the top of every page after the
// first, every line indented by ten blanks.

#include <string>

namespace velmora {

class Session;

inline constexpr int kScheduleLinesPerPage = 60;

// The account table header block; its printed lines count as four.
extern const char* const kAccountTableHeader;

// Cuts `printFile` into page files; returns the number of pages (the title page, page 0,
// has no file), 0 on failure.
int buildSchedulePages(Session& session, const std::string& printFile);

} // namespace velmora
