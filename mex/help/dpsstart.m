% DPSSTART  Start block and Toeplitz row for the prolate family.
%
%   [X, M1] = dpsstart(n, p, I, w)
%
%   n    the number of samples
%   p    the number of vectors, at most the number of non-zero weights
%   I    n-by-1 weights, such as ~isnan(x)
%   w    the bandwidth in cycles per sample
%
%   X    n-by-p, the first p sine vectors, weighted by I and orthonormalised
%   M1   n-by-1, the first row of M: 2*w, then sin(2*pi*w*k)/(pi*k)
%
%   Example:
%     I = ones(256, 1); I(61:80) = 0;
%     [X, M1] = dpsstart(256, 4, I, 1/64);
%
%   See also: prolate, velmostart.
