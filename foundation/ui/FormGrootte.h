#pragma once
// A window's size and position kept in a settings section ("WindowsState", "Breedte", "Hoogte", "PosX",
// "PosY").
#include <QWidget>
#include <string_view>

#include "platform/rt/IniFile.h"

// The key of the window's width.
inline constexpr const char* BreedteSleutel = "Breedte";

// Applies the stored bounds to a window in normal state, kept on the screen; "Maximaal" maximises.
void LeesFormGrootte(QWidget* Form, const rt::IniFile& Ini, std::string_view Sectie);
// Stores the window's state, and for a normal window its size and position; a failed write is reported.
void SchrijfFormGrootte(const QWidget* Form, rt::IniFile& Ini, std::string_view Sectie);
