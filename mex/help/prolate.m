% PROLATE  Estimates of the p largest eigenpairs of diag(I)*toeplitz(M1)*diag(I), prolate family.
%
%   [theta, evecs] = prolate(X, M1, I, p, N, s, w)
%
%   X      N-by-p start block with orthonormal columns, from dpsstart or an earlier call
%   M1     N-by-1, the first row of M, from dpsstart
%   I      N-by-1 weights of 0 and 1
%   p      the number of eigenpairs
%   N      the number of samples
%   s      the Lanczos steps of a pass; (s+1)*p may not exceed the number of non-zero weights
%   w      the bandwidth in cycles per sample, as given to dpsstart
%
%   theta  p-by-1, the values, largest first
%   evecs  N-by-p, their vectors
%
%   Makes up to four passes, and prints "did not converge in 3 steps" if they were not enough.
%   The values come from a band of whole frequency bins, so they are estimates even without that
%   line: off by a few times 1e-2, and by much more as p nears or passes the 2*fix(w*N)-1 bins.
%
%   Example:
%     N = 256; p = 4; w = 1/64;
%     I = ones(N, 1); I(61:80) = 0;
%     [X, M1] = dpsstart(N, p, I, w);
%     [theta, evecs] = prolate(X, M1, I, p, N, 5, w);
%
%   See also: dpsstart, velmo.
