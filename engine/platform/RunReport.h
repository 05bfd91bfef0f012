#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace ink {

class LogCapture;

// The JSON report a run writes at its end (--report FILE): {"frames": N, "warnings": [...],
// "errors": [...]} plus one entry per registered section, such as "prefs" (every saved key),
// "panels" (the popup stack) and "events" (analytics), each owned by its module.
class RunReport {
 public:
  using Section = std::function<nlohmann::json()>;
  // Adds (or replaces) the section `name`; it is asked for its value when the report is written.
  static void AddSection(const std::string& name, Section section);
  static void RemoveSection(const std::string& name);
  // Removes every section (a new run).
  static void Clear();

  // The report of a run of `frames` frames whose log lines `log` caught.
  static nlohmann::json Build(int frames, const LogCapture& log);
  // Writes it; false, with a message in `error`, when the file cannot be written.
  static bool Write(const std::filesystem::path& file, int frames, const LogCapture& log, std::string& error);
};

}  // namespace ink
