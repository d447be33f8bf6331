// The time drawing took on the machines of 1994, for a program whose screens
// depend on it (Kartolist's page turn lasts as long as its lines take to
// draw). The model itself is in platform/machine/drawing_time.h.
#pragma once

// From now on in this run, Line takes the time a 1994 machine took to draw
// it, on the run's clock.
void ModelDrawingTime();
