#pragma once
// The terminal backend on ncursesw. Declared here so that main can be built; the backend
// itself lands with the platform work.
#include "platform/console.h"

namespace turnaj {

class CursesConsole : public Console {
 public:
  CursesConsole();
  ~CursesConsole() override;
  CursesConsole(const CursesConsole&) = delete;
  CursesConsole& operator=(const CursesConsole&) = delete;
  void present(const TextScreen& screen) override;
  RawKey readKey() override;
  void bell() override;
};

}  // namespace turnaj
