#include <cstdio>
int main() {
  std::puts("stretchy " STRETCHY_VERSION);
  return 0;
}
