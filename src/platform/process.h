#pragma once
// Ending the run from deep inside: endProgram throws ProgramEnd, which main catches after the
// terminal has been restored. Tests catch it the same way.
namespace turnaj {

struct ProgramEnd {
  int code = 0;
};

[[noreturn]] inline void endProgram(int code) { throw ProgramEnd{code}; }

}  // namespace turnaj
