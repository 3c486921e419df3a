// dwimbles_backend: the local backend on 127.0.0.1, for playing the game online on one machine.
//   dwimbles_backend --port 8080 --data ~/.local/share/dwimbles-backend [--debug-grants] [--store-key-file FILE]
//   dwimbles --title-id LOCAL --backend-address http://127.0.0.1:8080
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "testing/backend/LocalBackendServer.h"

int main(int argc, char** argv) {
  Testing::LocalBackendServer::Options options;
  options.port = 8080;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--port" && hasValue) {
      const std::string value = argv[++i];
      char* end = nullptr;
      const long port = std::strtol(value.c_str(), &end, 10);
      if (*end != '\0' || port < 1 || port > 65535) {
        std::cerr << "dwimbles_backend: --port takes a number from 1 to 65535\n";
        return 2;
      }
      options.port = static_cast<int32_t>(port);
    } else if (arg == "--data" && hasValue) {
      options.accountsFolder = argv[++i];
    } else if (arg == "--tables" && hasValue) {
      options.tablesFolder = argv[++i];
    } else if (arg == "--debug-grants") {
      options.debugGrants = true;
    } else if (arg == "--store-key-file" && hasValue) {
      // The key is read from a file, so that it shows in no process list; it is never printed.
      std::ifstream in(argv[++i]);
      std::string key;
      if (!in || !std::getline(in, key) || key.empty()) {
        std::cerr << "dwimbles_backend: --store-key-file names no readable file whose first line is the key\n";
        return 2;
      }
      options.storeKey = key;
    } else {
      std::cerr << "usage: dwimbles_backend [--port N] --data DIR [--tables DIR] [--debug-grants] [--store-key-file FILE]\n";
      return arg == "--help" ? 0 : 2;
    }
  }
  if (options.accountsFolder.empty()) {
    std::cerr << "dwimbles_backend: --data DIR is required (the accounts are kept there)\n";
    return 2;
  }
  try {
    Testing::LocalBackendServer server(options);
    std::cout << "dwimbles_backend: serving " << server.BaseAddress() << ", accounts in " << options.accountsFolder << std::endl;
    server.Wait();
  } catch (const std::exception& e) {
    std::cerr << "dwimbles_backend: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
