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
%   Makes up to four passes. Convergence is slow, so "did not converge in 3 steps" is usual;
%   a larger s, or another call with evecs as X, improves the result.
%
%   Example:
%     N = 256; p = 4;
%     I = ones(N, 1); I(61:80) = 0;
%     [X, M1] = velmostart(N, p, I);
%     [theta, evecs] = velmo(X, M1, I, p, N, 20);
%
%   See also: velmostart, prolate.
