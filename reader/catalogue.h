// The table of contents: written at start-up, read ever after.
#pragma once

// All six sections and their article slots, the help section as section 6.
void FillCatalogue();
// Section 6 becomes the hidden section, with its four articles.
void ApplyHiddenSection();
