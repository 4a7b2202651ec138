// The built-in sounds through Web Audio. The audio context is made on the first user gesture
// (browsers keep it suspended before one); until then, or when the browser refuses, sounds are
// skipped without a word.
export const sound = {
  context: null,
  bytes: new Map(),
  buffers: new Map(),
  keep(name, bytes) { this.bytes.set(name, bytes); },
  unlock() {
    if (this.context) return;
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (!AudioContextClass) return;
    try {
      this.context = new AudioContextClass();
    } catch {
      return;
    }
    for (const [name, bytes] of this.bytes) {
      this.context.decodeAudioData(bytes.slice().buffer)
        .then((buffer) => this.buffers.set(name, buffer), () => {});
    }
    if (this.context.state === 'suspended') this.context.resume().catch(() => {});
  },
  play(name) {
    const context = this.context;
    const buffer = this.buffers.get(name);
    if (!context || !buffer || context.state !== 'running') return;
    try {
      const source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(context.destination);
      source.start();
    } catch {
      // A sound that cannot be played is skipped.
    }
  },
};
