#pragma once
// The main window's "Verzendbestanden aanmaken": the return message of the filer and, with a partner, of
// the partner, each saved in the texts folder.
void RegistreerVerzendbestandMaken();
