#include "Module1.h"

void Module1::reset()
{
    *this = Module1{};
}
