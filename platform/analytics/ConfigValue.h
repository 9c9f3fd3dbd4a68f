#pragma once
// One remote-configuration value: its text and where it came from, with the typed readings a
// configuration SDK offers. A reading that does not fit the text is empty, never a guess.
#include <cstdint>
#include <optional>
#include <string>

namespace plat {

enum class ValueSource { StaticValue, RemoteValue, DefaultValue };

class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

  const std::string& StringValue() const { return text_; }
  ValueSource source() const { return source_; }
  // "true", "1", "yes", "y", "on" and "false", "0", "no", "n", "off", "" (any case).
  std::optional<bool> BooleanValue() const;
  std::optional<int64_t> LongValue() const;
  std::optional<double> DoubleValue() const;

 private:
  std::string text_;
  ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace plat
