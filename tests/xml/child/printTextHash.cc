// A second process for the text hash's test: prints the hash of its argument under the key
// this process drew.
#include <cstdio>

#include "textHash.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::printf("%zu\n", tagweaveTextHash()(argv[1]));
  return 0;
}
