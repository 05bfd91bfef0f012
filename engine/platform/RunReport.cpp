/*
 * Builds the run's JSON report from a shared table of section callbacks and writes it to disk. The
 * callbacks run in Build, so a section shows its state at that moment.
 */
#include "engine/platform/RunReport.h"

#include <map>

#include "engine/core/FileWriter.h"
#include "engine/core/LogCapture.h"

namespace ink {

namespace {
// A function-local static is constructed on first use, so sections can be added even during static
// initialisation.
std::map<std::string, RunReport::Section>& Sections() {
  static std::map<std::string, RunReport::Section> sections;
  return sections;
}
}  // namespace

void RunReport::AddSection(const std::string& name, Section section) { Sections()[name] = std::move(section); }
void RunReport::RemoveSection(const std::string& name) { Sections().erase(name); }
void RunReport::Clear() { Sections().clear(); }

nlohmann::json RunReport::Build(int frames, const LogCapture& log) {
  nlohmann::json report = nlohmann::json::object();
  for (const auto& [name, section] : Sections()) report[name] = section();
  // Set after the sections, so these three keys replace any section of the same name.
  report["frames"] = frames;
  report["warnings"] = log.texts(LogLevel::Warning);
  report["errors"] = log.texts(LogLevel::Error);
  return report;
}

bool RunReport::Write(const std::filesystem::path& file, int frames, const LogCapture& log, std::string& error) {
  std::error_code ec;
  // The error code keeps this call from throwing; the result is judged by the write below.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (FileWriter::Write(file, Build(frames, log).dump(2) + '\n', error)) return true;
  error = "the report: " + error;
  return false;
}

}  // namespace ink
