/*
 * Passes the command line on unchanged; VoerProgrammaUit's result becomes the exit status.
 */
#include "mainwindow/Programma.h"

int main(int argc, char** argv) { return VoerProgrammaUit(argc, argv); }
