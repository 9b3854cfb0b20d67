#pragma once

namespace dmd {

/// The vector widths that the products can use, narrowest first. All give the same bits.
enum class InstructionSet { portable, avx2, avx512 };

inline InstructionSet widest_instruction_set() {
#ifdef __x86_64__
  if (__builtin_cpu_supports("avx512f")) return InstructionSet::avx512;
  if (__builtin_cpu_supports("avx2")) return InstructionSet::avx2;
#endif
  return InstructionSet::portable;
}

/// The widest. It has a source file to itself, so that a test or benchmark can link its own.
InstructionSet instruction_set_in_use();

}  // namespace dmd
