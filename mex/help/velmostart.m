% VELMOSTART  Start block and Toeplitz row for the minimum-bias family.
%
%   [X, M1] = velmostart(n, p, I)
%
%   n    the number of samples
%   p    the number of vectors, at most the number of non-zero weights
%   I    n-by-1 weights, such as ~isnan(x)
%
%   X    n-by-p, the first p sine vectors, weighted by I and orthonormalised
%   M1   n-by-1, the first row of M: 11/12, then (-1)^(k+1)/(2*pi^2*k^2)
%
%   Example:
%     I = ones(256, 1); I(61:80) = 0;
%     [X, M1] = velmostart(256, 4, I);
%
%   See also: velmo, dpsstart.
