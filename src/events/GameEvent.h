// Placeholder until the scene-change event lands.
#pragma once
