#pragma once
#include "widgets.h"

#include <gtest/gtest.h>
