% Calls the plug-ins in Octave. Arguments: the folder of the plug-ins and that of the programs.
1;

function values = read_doubles(name, rows)
  file = fopen(name);
  values = fread(file, [rows, Inf], 'double');
  fclose(file);
end

function run_program(name, answers)
  [status, ~] = system(sprintf('echo %s | "%s/%s"', answers, argv(){2}, name));
  assert(status, 0);
end

function message = failure_of(output_count, name, varargin)
  message = 'no error';
  try
    [outputs{1:output_count}] = feval(name, varargin{:});
  catch failure
    message = failure.message;
  end
end

function expect_failure(expected, output_count, name, varargin)
  assert(failure_of(output_count, name, varargin{:}), [name ': ' expected]);
end

% `bandwidth` is a cell that holds w, or nothing.
function agrees_with_programs(start, solver, guess_program, solver_program, bandwidth)
  N = 256; p = 4; s = 1;
  I = ones(N, 1); I([61:80, 171:200]) = 0;
  dlmwrite('I', I);
  sizes = sprintf('%.17g ', N, p, bandwidth{:});

  run_program(guess_program, [sizes 'I V M1']);
  [X, M1] = start(N, p, I, bandwidth{:});
  assert(X, read_doubles('V', N), 1e-14);
  assert(M1, read_doubles('M1', N));

  for pass = 1:4
    run_program(solver_program, sprintf('%s %d I V M1 theta V', sizes, s));
  end
  before = [X, M1, I];
  printed = evalc('[theta, evecs] = solver(X, M1, I, p, N, s, bandwidth{:});');
  assert(printed, [sprintf('iteration number %d\n', 1:4) "did not converge in 3 steps\n"]);
  assert([X, M1, I], before);
  V = read_doubles('V', N);
  assert(theta, read_doubles('theta', p), 1e-11);
  assert(evecs .* sign(sum(evecs .* V)), V, 1e-8);
end

function bias = bias_of(tapers, A)
  bias = 1 - sum(tapers .* (A * tapers))';
end

function tapers_are_smooth_for_odd_N()
  N = 101; I = ones(N, 1);
  [X, M1] = velmostart(N, 4, I);
  evalc('[~, evecs] = velmo(X, M1, I, 4, N, 10);');
  assert(bias_of(evecs, toeplitz(M1)) < 2e-3);  % Near 1/4 for a vector that alternates in sign.
end

function messages_arrive_word_for_word()
  X = eye(8, 2); column = ones(8, 1); row = column';
  expect_failure('Six input arguments required.', 1, 'velmo', 'text', {}, @sin, 1i, 1, 1, 1);
  expect_failure('Seven input arguments required.', 2, 'prolate');
  expect_failure('Four input arguments required.', 2, 'dpsstart', 1:1e15);
  expect_failure('Three input arguments required.', 2, 'velmostart', 8, 2, column, 0.1);
  expect_failure('Two output arguments required.', 1, 'velmostart', 8, 2, sparse(column));

  mismatch = @(name, list, shape) sprintf( ...
      'The dimensions of %s do not match:  (%s) where %s is of dimension %s', ...
      name, list, name, shape);
  with_w = 'X, M1, I, p, N, s, w';
  expect_failure(mismatch('X', 'X, M1, I, p, N, s', 'N-by-p'), 2, 'velmo', X, row, row, 3, 8, 1);
  expect_failure(mismatch('M1', with_w, 'N-by-1'), 2, 'velmo', X, row, row, 2, 8, 1);
  expect_failure(mismatch('I', with_w, 'N-by-1'), 2, 'velmo', X, column, row, 2, 8, 1);
  expect_failure(mismatch('X', with_w, 'N-by-p'), 2, 'prolate', X, row, row, 3, 8, 1, 0.1);
  expect_failure(mismatch('M1', with_w, 'N-by-1'), 2, 'prolate', X, row, row, 2, 8, 1, 0.1);
  expect_failure(mismatch('I', with_w, 'N-by-1'), 2, 'prolate', X, column, row, 2, 8, 1, 0.1);
  expect_failure('Arguments to the function are: n, p, I, w - where I is an n-by-1 vector', ...
                 2, 'dpsstart', 8, 2, row, 0.1);
  expect_failure('Arguments to the function are: n, p, I - where I is an n-by-1 vector', ...
                 2, 'velmostart', 8, 2, row);
end

function other_kinds_are_converted_or_refused()
  I = [1; 1; 0; 1; 1];
  [expected, ~] = velmostart(5, 2, I);
  for kind = {@logical, @single, @int8, @uint8, @int16, @uint16, @int32, @uint32, @int64, @uint64}
    [X, ~] = velmostart(int32(5), single(2.5), kind{1}(I));
    assert(X, expected);
  end

  refused = {I * 1i, 'complex'; sparse(I), 'sparse'; sparse(I > 0), 'sparse'; 'abcde''', 'text';
             {I}, 'a cell'; struct('I', I), 'a struct'; @sin, 'not numeric';
             ones(5, 1, 2), 'of more than two dimensions'};
  for each = refused'
    assert(strfind(failure_of(2, 'velmostart', 5, 2, each{1}), ['The argument I is ' each{2}]));
  end
  assert(strfind(failure_of(2, 'velmostart', [], 2, I), 'The value of n is empty'));
end

function weights_that_are_left_out_raise_a_warning()
  lastwarn('');
  evalc('[~, ~] = velmo(eye(4, 1), eye(4, 1), 2 * ones(4, 1), 1, 4, 1);');
  assert(strfind(lastwarn(), 'weights other than 0 and 1'));
end

function bits_do_not_depend_on_the_hosts_own_transforms()
  N = 4096; I = ones(N, 1);
  [X, M1] = velmostart(N, 1, I);
  evalc('[~, before] = velmo(X, M1, I, 1, N, 2);');
  fftw('threads', 1);
  fftw('planner', 'measure');
  fft(X);
  evalc('[~, after] = velmo(X, M1, I, 1, N, 2);');
  assert(isequal(after, before));
end

function unloading_releases_the_planner(name, varargin)
  call = sprintf('clear %s; [~, ~] = %s(varargin{:});', name, name);
  evalc(call);
  before = memory().ram_used_octave;
  for k = 1:200
    evalc(call);
  end
  assert(memory().ram_used_octave - before < 10e6);  % 200 planners take 45 MB.
end

function example = example_of(name)
  example = regexp(evalc(['help ' name]), 'Example:(.*)See also', 'tokens', 'once'){1};
end

function help_shows_an_example_that_runs(name)
  example = example_of(name);
  assert(strfind(example, [name '(']));
  evalc(example);
end

function the_example_of_velmo_comes_near_the_least_bias()
  assert(strfind(example_of('velmo'), strtrim(example_of('velmostart'))));
  evalc(example_of('velmo'));
  A = I .* toeplitz(M1(1:N)) .* I';
  least = sort(1 - eig(A))(1:p);
  assert(bias_of(tapers, A), least, -0.1);
end

function exports_only_its_entry(name)
  [status, symbols] = system(sprintf('nm -D --defined-only -j "%s"', which(name)));
  assert({status, symbols}, {0, "mexFunction\n"});
end

addpath(argv(){1});
folder = tempname();
mkdir(folder);
cd(folder);
unwind_protect
  agrees_with_programs(@dpsstart, @prolate, 'dpsguess', 'dpssolve', {1/64});
  agrees_with_programs(@velmostart, @velmo, 'velmoguess', 'velmosolve', {});
  tapers_are_smooth_for_odd_N();
  messages_arrive_word_for_word();
  other_kinds_are_converted_or_refused();
  weights_that_are_left_out_raise_a_warning();
  bits_do_not_depend_on_the_hosts_own_transforms();
  unloading_releases_the_planner('velmo', 1, 1, 1, 1, 1, 0);
  unloading_releases_the_planner('prolate', 1, 1, 1, 1, 1, 0, 0.25);
  for name = {'velmo', 'prolate', 'dpsstart', 'velmostart'}
    help_shows_an_example_that_runs(name{1});
    exports_only_its_entry(name{1});
  end
  the_example_of_velmo_comes_near_the_least_bias();
unwind_protect_cleanup
  cd(tempdir());
  confirm_recursive_rmdir(false);
  rmdir(folder, 's');
end_unwind_protect
