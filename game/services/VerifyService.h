#pragma once
// Result of the analytics platform's dependency check.
enum class VerifyService { Verifying = 0, Done = 1, Error = 2 };
