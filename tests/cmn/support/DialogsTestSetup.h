#pragma once

// The program-wide state the framework's dialogs read, as main() leaves it:
// the application information titled "Kinloom", the system settings, and
// the default dialog window flags.
void SetUpDialogsTest();
