#pragma once
// The program's own cursor resources: the wait cursor "EBIWAIT". Registered once, when the first main
// form is made.
inline constexpr const char* EbiWaitBron = "EBIWAIT";

void RegistreerProgrammaCursors();
// Registers them again (after a test took one away).
void HerstelProgrammaCursors();
