#pragma once

// Names the program for the toolkit: the application name, which settings paths and the message
// boxes' default title use. No display name is set: the window system would add it to every
// window's title (" — DunmoPlayer"), and the windows' captions are the program's own texts.
void nameTheProgram();
