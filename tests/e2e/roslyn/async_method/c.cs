using System;
using System.Threading.Tasks;

public class Loader {
    public static async Task<int> LoadAsync(int chunks) {
        int loaded = 0;
        for (int i = 0; i < chunks; i++) {
            await Task.Yield();
            loaded += 10;
        }
        return loaded;
    }

    public static int Remaining(int loaded) {
        return 100 - loaded;
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("Loader 2.0");
        int loaded = Loader.LoadAsync(3).Result;
        Console.WriteLine("loaded: " + loaded + ", remaining: " + Loader.Remaining(loaded));
    }
}
