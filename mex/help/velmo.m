% VELMO  Estimates of the p largest eigenpairs of diag(I)*toeplitz(M1)*diag(I), minimum-bias family.
%
%   [theta, evecs] = velmo(X, M1, I, p, N, s)
%
%   X      N-by-p start block with orthonormal columns, from velmostart or an earlier call
%   M1     N-by-1, the first row of M, from velmostart
%   I      N-by-1 weights of 0 and 1
%   p      the number of eigenpairs
%   N      the number of samples
%   s      the Lanczos steps of a pass; (s+1)*p may not exceed the number of non-zero weights
%
%   theta  p-by-1, the values, largest first
%   evecs  N-by-p, their vectors
%
%   The two ends of the series are joined. Unless I(1) or I(N) is zero, the tapers can run across
%   the join, and more steps then make them worse while theta still looks right. So append one
%   zero weight and drop the last row of evecs, as below. The program dpsdense, given the files
%   of velmoguess, has no such join.
%
%   Makes up to four passes. Convergence is slow, so "did not converge in 3 steps" is usual.
%   With a zero weight at an end, a larger s, or further calls with evecs as X, bring the tapers
%   near the least bias.
%
%   Example:
%     N = 256; p = 4;
%     I = ones(N, 1); I(61:80) = 0;
%     [X, M1] = velmostart(N + 1, p, [I; 0]);
%     [theta, evecs] = velmo(X, M1, [I; 0], p, N + 1, 20);
%     tapers = evecs(1:N, :);
%
%   See also: velmostart, prolate.
