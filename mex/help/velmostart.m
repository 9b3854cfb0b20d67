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
%   velmo joins the two ends of the series, so append one zero weight to keep them apart, here
%   and in the call of velmo.
%
%   Example:
%     N = 256; p = 4;
%     I = ones(N, 1); I(61:80) = 0;
%     [X, M1] = velmostart(N + 1, p, [I; 0]);
%
%   See also: velmo, dpsstart.
