/*
 * Lets callers load the level a progression record points to without knowing the loader.
 */
#pragma once
class IDataLevel;

class ILevelLoader {
 public:
  virtual ~ILevelLoader() = default;
  virtual void LoadLevel(IDataLevel& dataLevel) = 0;
};
