# Plots the demo's weights and the p vectors of length N from each solver.
set terminal pngcairo size 900,640 font ',10'
set output 'demo.png'
set multiplot
set xrange [0:N - 1]
set lmargin 8
set title offset 0,-0.7
unset key

set origin 0,0.85
set size 1,0.15
set title 'weights'
set ytics 1
plot [][0:1.2] 'weights.txt' with filledcurves y=0 linecolor 'gray70'

set size 1,0.285
set ytics 0.1
array solver = ['dpsdense', 'dpssolve', 'velmosolve']
array meaning = ['prolate family', 'prolate family, estimated', 'minimum-bias family']
do for [k = 1:3] {
  set origin 0,0.85 - 0.283 * k
  set title solver[k] . ': ' . meaning[k]
  plot [][-0.15:0.15] for [j = 0:p - 1] solver[k] . '.vec' \
    binary array=(N) format='%double' skip=8 * N * j with lines linewidth 1.5
}
unset multiplot
