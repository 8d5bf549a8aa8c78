#pragma once
// A plain modal message box as the presenter of ToonMelding, until the full message dialog replaces it.
void RegistreerEenvoudigeMelding();
