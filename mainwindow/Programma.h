#pragma once
// The program block: the application object, the services of the lower layers, the splash while the
// main window is built, the main window and the message loop. Returns the process's exit code.
#include <functional>
#include <memory>

class TZelHoofdForm;
class QWidget;

int VoerProgrammaUit(int argc, char** argv);

// The services of the lower layers, registered once per process.
void RegistreerDiensten();

// The steps between the application object and the message loop: the splash shown, the main form
// created (through Maak, the program's own by default), the splash freed on every way out. The main form,
// or none after an error (which was reported).
std::unique_ptr<TZelHoofdForm> StartHoofdvenster(const std::function<std::unique_ptr<TZelHoofdForm>()>& Maak = {});
