#pragma once
// An identifier a stand-in makes once per installation and keeps in a small file in the data
// folder (the analytics instance id, the attribution device id). A missing, empty or garbled
// file gets a fresh id; a file that cannot be written leaves the id for this run only.
#include <functional>
#include <string>

namespace plat {

class PersistentId {
 public:
  // The id stored under `fileName`, made with `make` when there is none. `valid` tells a
  // usable stored id from a garbled one.
  static std::string LoadOrCreate(const std::string& fileName, const std::function<std::string()>& make,
                                  const std::function<bool(const std::string&)>& valid);
  // `digits` random hexadecimal digits, lower case.
  static std::string RandomHex(int digits);
  static std::string RandomDigits(int digits);
};

}  // namespace plat
