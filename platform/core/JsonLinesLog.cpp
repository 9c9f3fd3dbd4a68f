/*
 * Keeps each record twice: in a bounded vector and as one line appended to a file in the data
 * folder. Append stamps the time, stores the record in memory first and then writes it, so a
 * failing disk loses only the file copy. ReadFile turns such a file back into records.
 */
#include "platform/core/JsonLinesLog.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace plat {

// Only the last path component is kept: "logs/a.jsonl" becomes "a.jsonl", and "logs/" leaves
// nothing, so the default name is used.
JsonLinesLog::JsonLinesLog(std::string moduleTag, std::string fileName)
    : tag_(std::move(moduleTag)), fileName_(std::filesystem::path(fileName).filename().string()) {
  if (fileName_.empty()) fileName_ = "platform.jsonl";
}

JsonLinesLog::~JsonLinesLog() = default;

std::filesystem::path JsonLinesLog::path() const { return eng::Application::persistentDataPath() / fileName_; }

void JsonLinesLog::Append(nlohmann::ordered_json record) {
  using namespace std::chrono;
  record["t"] = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  // At 20000 records the first 10000 go, leaving 10001 after the push.
  if (records_.size() >= kMaxInMemory) records_.erase(records_.begin(), records_.begin() + kMaxInMemory / 2);
  records_.push_back(record);
  std::error_code ec;
  std::filesystem::create_directories(path().parent_path(), ec);
  std::ofstream out(path(), std::ios::app);
  // The replace handler substitutes invalid UTF-8; the default one would throw.
  if (out) out << record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  if ((!out || !out.good()) && !warned_) {
    warned_ = true;
    eng::Debug::LogWarning(tag_ + ": cannot write " + fileName_ + " in the data folder; keeping records in memory");
  }
}

std::vector<nlohmann::ordered_json> JsonLinesLog::ReadFile(const std::filesystem::path& path) {
  std::vector<nlohmann::ordered_json> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    auto j = nlohmann::ordered_json::parse(line, nullptr, false);
    if (!j.is_discarded()) out.push_back(std::move(j));
  }
  return out;
}

}  // namespace plat
