#pragma once

// Registers the compiled-in resources of the model and page layer (":/ged/...",
// ":/...") together with the framework's.
void GedInitResources();
