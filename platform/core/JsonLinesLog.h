#pragma once
// A record of stand-in calls as JSON lines in the data folder (analytics.jsonl and the like),
// kept in memory as well so tests can read either. A file that cannot be written is reported
// once; the records stay in memory and the game goes on.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace plat {

class JsonLinesLog {
 public:
  // Records kept in memory; the oldest half goes when it is full (the file keeps everything).
  static constexpr size_t kMaxInMemory = 20000;

  // `fileName` is a plain name inside Application::persistentDataPath().
  explicit JsonLinesLog(std::string moduleTag, std::string fileName);
  ~JsonLinesLog();  // out of line: the records' JSON type is complete only in the .cpp

  void Append(nlohmann::ordered_json record);
  const std::vector<nlohmann::ordered_json>& records() const { return records_; }
  std::filesystem::path path() const;

  // Every well-formed line of a log file (tests, tools); broken lines are skipped.
  static std::vector<nlohmann::ordered_json> ReadFile(const std::filesystem::path& path);

 private:
  std::string tag_;
  std::string fileName_;
  std::vector<nlohmann::ordered_json> records_;
  bool warned_ = false;
};

}  // namespace plat
