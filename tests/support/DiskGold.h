#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

// The player's gold as the save file in `folder` holds it on disk, or -1 when it holds none.
inline int64_t DiskGold(const std::filesystem::path& folder) {
  std::ifstream file(folder / "prefs.json");
  const auto json = nlohmann::json::parse(file, nullptr, false);
  if (json.is_discarded() || !json.contains("values") || !json["values"].contains("gold0"))
    return -1;
  const auto& entry = json["values"]["gold0"];
  if (!entry.contains("s") || !entry["s"].is_string()) return -1;
  return std::stoll(entry["s"].get<std::string>());
}
