#pragma once
// The printed documents' registration with the print framework: their part types with job entries and
// content procedures, and the blocks they print inside other parts. Called once at start-up.
void RegistreerDocumentAfdrukken();
