// Line index of the verified XML file, built once per verification.
#pragma once

struct tCacheIndiceLineas {};
