/*
 * Picks the widest vector instructions that the processor reports, anew at each call.
 */
#include "core/dense/instruction_set.hpp"

namespace dmd {

InstructionSet instruction_set_in_use() {
  return widest_instruction_set();
}

}  // namespace dmd
