// Reference tables of the settings folder, read once per verification.
#pragma once

struct tCacheReferencias {};
