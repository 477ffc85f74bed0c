// filehold: holds files open as another program may (a scanner, an editor), letting others read
// them but not write, rename or delete them, until it is ended. Says "held" on its output once
// every file is open; ends with 1 when one cannot be opened.
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fputs("usage: filehold FILE...\n", stderr);
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    HANDLE file = CreateFileW(argv[i], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      std::fprintf(stderr, "cannot open %ls: error %lu\n", argv[i], GetLastError());
      return 1;
    }
  }
  std::puts("held");
  std::fflush(stdout);
  Sleep(INFINITE);
  return 0;
}
