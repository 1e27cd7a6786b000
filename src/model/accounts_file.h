#pragma once
// The accounts file (*.acc): the account table and the per-account settings of a scenario,
// so that they can be reused in another one. An older file holds the account table alone.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmora {

class Session;
struct Scenario;

inline constexpr std::size_t kAccountsFileSize = 6062;    // AccountTable and AccountExtras
inline constexpr std::size_t kOldAccountsFileSize = 4124; // AccountTable only

// The bytes of an accounts file for the scenario's accounts.
std::vector<std::uint8_t> encodeAccountsFile(const Scenario& scenario);

// Writes the accounts file, asking before an existing file is replaced. True also when the
// user declined (nothing is written); false when the file could not be written, for which
// the caller shows its own message.
bool writeAccountsFile(Session& session, const std::string& path);

// Replaces the scenario's account table (and, from a full file, its per-account settings and
// MRD tables) with the file's. False when the file has neither valid length (with a message)
// or cannot be read; events are never touched.
bool readAccountsFile(Session& session, const std::string& path);
// The same on bytes already read; the path is only used in the message.
bool readAccountsBytes(Session& session, std::span<const std::uint8_t> bytes,
                       const std::string& path);

} // namespace velmora
