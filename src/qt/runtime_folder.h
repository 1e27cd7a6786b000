#pragma once
// Qt warns on every start when XDG_RUNTIME_DIR is not set (a bare terminal, a container);
// the programs then give it a private folder of their own before Qt starts.

namespace velmora::qt {

void ensureRuntimeFolder();

} // namespace velmora::qt
