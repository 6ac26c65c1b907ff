#include "load/load_listings.h"

#include <gtest/gtest.h>
