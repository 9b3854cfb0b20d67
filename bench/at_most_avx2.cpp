/*
 * Caps the instruction set in use at AVX2 on processors with wider vectors.
 */
#include <algorithm>

#include "core/dense/instruction_set.hpp"

dmd::InstructionSet dmd::instruction_set_in_use() {
  return std::min(widest_instruction_set(), InstructionSet::avx2);
}
