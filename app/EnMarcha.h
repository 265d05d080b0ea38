#pragma once
// Tells the system that the game is running, for as long as the process lives: Windows'
// installer and uninstaller look for the named mutex "Global\TeclarinaEnMarcha" and ask for
// the game to be closed first. Elsewhere packages replace running programs safely, and
// this does nothing.
void MarcarEnMarcha();
