#pragma once

// Whether the program was started with "-NLL" (exactly so): then the language editor adds languages
// beyond three. Read from the arguments each time it is asked.
bool languageLimitDisabled();
