// Fetching a record file for `src` and LoadFile. The readers take no file above the core's
// limit; a larger body is refused while it downloads, before it takes its size in memory: by
// its Content-Length as soon as the answer's headers arrive, else (no length, or a compressed
// body that grows) by the bytes counted as they come, and the download is cut off.

// The body of the record at `url` as bytes. `fileName` names it in the messages; `signal`
// aborts the download; `core` is the core's promise, whose limit the body is held to (the
// download may start while the core still loads). Rejects with an Error saying what went wrong.
export async function fetchRecord(core, url, name, fileName, signal) {
  const download = new AbortController();
  const stop = () => download.abort();
  if (signal) {
    if (signal.aborted) stop();
    signal.addEventListener('abort', stop, { once: true });
  }
  try {
    let response;
    try {
      response = await fetch(url, { signal: download.signal });
    } catch (error) {
      throw new Error(`${name}: the file could not be fetched (${error.message})`);
    }
    if (!response.ok) {
      download.abort();
      throw new Error(`${name}: the server answered ${response.status} ${response.statusText}`.trim());
    }
    try {
      return await readLimited(core, response, fileName, download);
    } catch (error) {
      download.abort();
      if (error.tooLarge) throw error;
      throw new Error(`${name}: the file could not be read (${error.message})`);
    }
  } finally {
    if (signal) signal.removeEventListener('abort', stop);
  }
}

async function readLimited(corePromise, response, fileName, download) {
  const core = await corePromise;
  const limit = core.maxFileBytes();
  const declared = Number(response.headers.get('Content-Length') ?? NaN);
  if (declared > limit) throw tooLarge(core.fileTooLargeMessage(fileName, declared));
  if (!response.body) return new Uint8Array(await response.arrayBuffer());
  const reader = response.body.getReader();
  const chunks = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > limit) {
      download.abort();
      throw tooLarge(`"${fileName}" holds more than ${limit} bytes; files above ${limit / 2 ** 20} MB are not read`);
    }
    chunks.push(value);
  }
  if (chunks.length === 1) return chunks[0];
  const bytes = new Uint8Array(size);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}

function tooLarge(message) {
  const error = new Error(message);
  error.tooLarge = true;
  return error;
}
