#pragma once
// The desktop program's start: its command line, the Qt application and the first window.

namespace velmora::desktop {

int runVelmora(int argc, char** argv);

} // namespace velmora::desktop
