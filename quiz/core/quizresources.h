#pragma once

// Registers the quiz application's resource bundle (template database, pictures, catalogues).
// The bundle sits in a static library, so it must be pulled in explicitly; calling twice is harmless.
void initQuizResources();
